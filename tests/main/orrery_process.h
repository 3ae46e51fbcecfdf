#pragma once
// The built `orrery` run as a child process, its output read line by line, for the tests that
// kill it, signal it or start it twice.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <string>
#include <vector>

namespace orrery_test {

class OrreryProcess {
public:
    // `fileSizeLimit` > 0 caps the size of any file the child writes, as a full disk would.
    explicit OrreryProcess(const std::vector<std::string>& args, long fileSizeLimit = 0) {
        int out[2];
        if (pipe(out) != 0) return;
        errFile_ = std::filesystem::temp_directory_path() / ("orrery-err-" + std::to_string(getpid()) + "-" +
                                                           std::to_string(counter_++));
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            std::FILE* err = std::fopen(errFile_.c_str(), "w");
            if (err != nullptr) dup2(fileno(err), STDERR_FILENO);
            close(out[0]);
            if (fileSizeLimit > 0) {
                signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
                const rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            std::vector<char*> argv{const_cast<char*>(ORRERY_BINARY)};
            for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            execv(ORRERY_BINARY, argv.data());
            _exit(127);
        }
        close(out[1]);
        out_ = out[0];
    }
    ~OrreryProcess() {
        if (pid_ > 0 && status_ < 0) {
            kill(pid_, SIGKILL);
            Wait();
        }
        if (out_ >= 0) close(out_);
        std::error_code ignored;
        std::filesystem::remove(errFile_, ignored);
    }
    OrreryProcess(const OrreryProcess&) = delete;
    OrreryProcess& operator=(const OrreryProcess&) = delete;

    // Reads output until a line equal to `line` comes; false when the output ends first or a
    // minute passes (a hung child).
    bool WaitForLine(const std::string& line) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        for (;;) {
            for (size_t end; (end = buffer_.find('\n')) != std::string::npos;) {
                const std::string got = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                output_ += got + "\n";
                if (got == line) return true;
            }
            pollfd ready{out_, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
            char chunk[4096];
            const ssize_t got = read(out_, chunk, sizeof chunk);
            if (got <= 0) return false;
            buffer_.append(chunk, static_cast<size_t>(got));
        }
    }
    void Signal(int signal) const { kill(pid_, signal); }
    // The exit status, or 128 + the signal that ended it.
    int Wait() {
        if (status_ >= 0) return status_;
        int raw = 0;
        waitpid(pid_, &raw, 0);
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        return status_;
    }
    std::string Errors() const {
        std::ifstream in(errFile_);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Everything it printed, once it has ended.
    std::string Output() {
        WaitForLine("\x01 never printed");
        return output_ + buffer_;
    }

private:
    static inline int counter_ = 0;
    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = -1;
    std::filesystem::path errFile_;
    std::string buffer_;
    std::string output_;
};

// Runs to the end and returns the exit status.
inline int RunOrrery(const std::vector<std::string>& args, std::string* errors = nullptr, std::string* output = nullptr) {
    OrreryProcess process(args);
    const std::string printed = process.Output();  // drained, so a full pipe never blocks it
    if (output) *output = printed;
    const int status = process.Wait();
    if (errors) *errors = process.Errors();
    return status;
}

}  // namespace orrery_test
