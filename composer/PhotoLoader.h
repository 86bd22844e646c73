#pragma once

#include "platform/Picture.h"

#include <glibmm/dispatcher.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace composer {

// Reads and decodes photo files on a thread of its own, so that the window goes on
// answering and drawing while a large photo is worked on. One file is worked on at a
// time; of the files asked for meanwhile only the last is loaded next, and only the
// picture of the file asked for last is delivered: the newest load wins.
class PhotoLoader {
public:
    // Whether the file gave a picture; nullopt is no picture.
    using Delivery = std::function<void(std::optional<platform::Picture>)>;

    // `deliver` is called on the thread that made the loader, from its main loop.
    explicit PhotoLoader(Delivery deliver);
    ~PhotoLoader();
    PhotoLoader(const PhotoLoader&) = delete;
    PhotoLoader& operator=(const PhotoLoader&) = delete;

    // Starts loading the file at path, decoded for a box of box_width × box_height.
    void load(std::string path, int box_width, int box_height);
    // Returns once nothing is left to load, the last picture delivered.
    void finish();

private:
    struct Request {
        std::string path;
        int box_width;
        int box_height;
        uint64_t number;
    };
    struct Result {
        std::optional<platform::Picture> picture;
        uint64_t number;
    };

    void work();
    void deliver_result();

    Delivery m_deliver;
    Glib::Dispatcher m_loaded;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    uint64_t m_last_asked { 0 }; // the number of the newest request
    std::optional<Request> m_next;
    std::optional<Result> m_result;
    bool m_working { false };
    bool m_stopping { false };
    std::thread m_worker; // last: it starts once the rest is ready
};

}
