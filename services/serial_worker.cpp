/*
 * Runs queued tasks on one thread. PostAndWait wraps a task, queues it through Post and blocks on
 * a future, while Run takes tasks from the front and passes them to RunTask. The queue and
 * stopping_ are shared between threads and touched only under mutex_.
 */
#include "services/serial_worker.h"

#include <exception>
#include <future>
#include <system_error>

#include "engine/core/log.h"

namespace {

// A task that fails is said and left: the tasks after it still run.
void RunTask(const std::function<void()>& task) {
    try {
        task();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("background task failed: ") + error.what());
    }
}

}  // namespace

SerialWorker::SerialWorker() {
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error& error) {
        engine::Log::Info(std::string("no worker thread (") + error.what() + "): its tasks run on the caller's");
    }
}

SerialWorker::~SerialWorker() {
    if (!thread_.joinable()) return;
    {
        // Setting the flag under the lock keeps the worker from missing it between testing its
        // condition and falling asleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        tasks_.clear();
    }
    wake_.notify_one();
    thread_.join();
}

void SerialWorker::Post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void SerialWorker::PostAndWait(std::function<void()> task) {
    if (!thread_.joinable()) {
        RunTask(task);
        return;
    }
    // Shared because std::function needs a copyable callable and a promise cannot be copied.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    Post([task = std::move(task), done] {
        try {
            task();
        } catch (...) {
            // The caller is released on failure too: the error goes on to RunTask, and PostAndWait
            // returns normally.
            done->set_value();
            throw;
        }
        done->set_value();
    });
    finished.wait();
}

void SerialWorker::Run() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            if (stopping_) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        // Run outside the lock, so other threads can post meanwhile.
        RunTask(task);
    }
}
