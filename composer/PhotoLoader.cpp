/*
 * Loads one photo at a time on a worker thread, keeping only the newest request. load stores a
 * numbered request under the mutex and wakes the worker, and the worker reads and decodes it
 * unlocked. It keeps the result only if no newer request came meanwhile, then wakes the main loop
 * through the dispatcher. deliver_result passes a still-current result to the callback; finish
 * waits until the worker is idle and delivers at once.
 */
#include "composer/PhotoLoader.h"

#include "platform/FileAccess.h"
#include "platform/FreeMemory.h"
#include "platform/PictureDecoder.h"

#include <utility>

namespace composer {

PhotoLoader::PhotoLoader(Delivery deliver)
    : m_deliver(std::move(deliver))
    , m_worker([this] { work(); })
{
    m_loaded.connect([this] { deliver_result(); });
}

PhotoLoader::~PhotoLoader()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        // A request not yet started is dropped; a decode under way still runs to its end before
        // join returns.
        m_next.reset();
    }
    m_changed.notify_all();
    m_worker.join();
}

void PhotoLoader::load(std::string path, int box_width, int box_height)
{
    {
        std::lock_guard lock(m_mutex);
        // Replaces any request still waiting. If A is waiting and B is asked for, only B is
        // loaded.
        m_next = Request { std::move(path), box_width, box_height, ++m_last_asked };
    }
    m_changed.notify_all();
}

void PhotoLoader::finish()
{
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_next && !m_working; });
    }
    // Delivers directly on the caller's thread. The dispatcher's later call then finds m_result
    // cleared and delivers nothing, so a picture is never handed over twice.
    deliver_result();
}

void PhotoLoader::work()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_stopping || m_next; });
        // Checked before m_next, so a request still pending at shutdown is not started.
        if (m_stopping)
            return;
        const Request request = std::move(*m_next);
        m_next.reset();
        m_working = true;
        lock.unlock();

        std::optional<platform::Picture> picture;
        {
            const std::vector<uint8_t> file = platform::ReadFileBytes(request.path);
            picture = platform::decode_picture(file, request.box_width, request.box_height);
        }
        // The file's bytes and the decoder's buffers are gone; only the picture is kept.
        platform::return_free_memory();

        lock.lock();
        m_working = false;
        // Loads A (number 1) and B (number 2) asked while A decoded: A finishes with m_last_asked
        // at 2 and is dropped.
        if (request.number == m_last_asked)
            m_result = Result { std::move(picture), request.number };
        m_changed.notify_all();
        m_loaded.emit();
    }
}

void PhotoLoader::deliver_result()
{
    std::optional<Result> result;
    {
        std::lock_guard lock(m_mutex);
        if (m_result && m_result->number == m_last_asked)
            result = std::move(m_result);
        // Cleared even when stale, so an outdated picture is not left behind.
        m_result.reset();
    }
    // The callback runs outside the lock, so it may call load without deadlocking on the mutex.
    if (result)
        m_deliver(std::move(result->picture));
}

}
