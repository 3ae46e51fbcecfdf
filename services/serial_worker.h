#pragma once
// One background thread that runs the tasks handed to it one after another, in order.
// Destroying it drops the tasks not yet started and waits for the one running. Where no
// thread can start (a browser page), each task runs at once on the thread that posts it.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class SerialWorker {
public:
    SerialWorker();
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    // Hands the task to the worker and waits until it has run. Not from the worker itself.
    void PostAndWait(std::function<void()> task);

private:
    void Post(std::function<void()> task);
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once the queue exists; not joinable without threads
};
