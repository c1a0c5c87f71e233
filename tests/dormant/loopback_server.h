/*
 * Gives the HTTP tests a small real server whose answers they script. The constructor opens a port
 * and starts a worker thread, which accepts connections one by one, records each request head and
 * sends the next reply. The recorded heads are shared with the test's thread under a lock, and
 * their number also selects the reply.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// An HTTP server on the loopback address that answers each connection with the next of its scripted replies, and
/// then with 500.
class LoopbackServer {
public:
    struct Reply {
        int code = 200;
        std::string body;
        std::string headers;  ///< Further header lines, each ending in "\r\n".
        /// Sends only this many bytes of the body, then hangs up.
        std::size_t cutAfter = std::string::npos;
        /// How long the server takes to answer.
        std::chrono::milliseconds delay{0};
    };

    explicit LoopbackServer(std::vector<Reply> replies) : replies(std::move(replies)) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        // The port stays 0, so the system picks a free one, which getsockname then reads back.
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Listening starts before the thread does, so a client can connect as soon as the
        // constructor returns.
        listen(listener, 8);
        worker = std::thread([this] { Serve(); });
    }

    ~LoopbackServer() {
        // The worker looks at this flag at least every 20 ms while idle, and finishes an answer in
        // progress first. The socket is closed after the join, as the worker polls it until then.
        isStopping = true;
        worker.join();
        close(listener);
    }

    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    /// The heads of the requests so far.
    std::vector<std::string> Requests() const {
        const std::lock_guard lock(mutex);
        return requests;
    }

private:
    void Serve() {
        while (!isStopping) {
            pollfd waiting{listener, POLLIN, 0};
            if (poll(&waiting, 1, 20) <= 0) continue;
            const int connection = accept(listener, nullptr, nullptr);
            if (connection >= 0) Answer(connection);
        }
    }

    void Answer(int connection) {
        std::string head;
        char buffer[4096];
        // A head may arrive in pieces, so reading goes on until its blank line or until the client
        // hangs up.
        while (head.find("\r\n\r\n") == std::string::npos) {
            const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0) break;
            head.append(buffer, static_cast<std::size_t>(count));
        }
        Reply reply{500};
        {
            const std::lock_guard lock(mutex);
            // The size before the push is the index of this request's reply.
            if (requests.size() < replies.size()) reply = replies[requests.size()];
            requests.push_back(head);
        }
        // The lock is already released, so a slow reply does not block a test that reads the
        // requests.
        std::this_thread::sleep_for(reply.delay);
        // The length is that of the whole body even when less is sent, which is how the client can
        // tell that a reply was cut.
        std::string response = "HTTP/1.1 " + std::to_string(reply.code) +
                               " Scripted\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\n" +
                               reply.headers + "Connection: close\r\n\r\n" + reply.body.substr(0, reply.cutAfter);
        // Without the flag, writing to a client that has already gone would end the process with a
        // signal.
        send(connection, response.data(), response.size(), MSG_NOSIGNAL);
        close(connection);
    }

    std::vector<Reply> replies;
    std::vector<std::string> requests;
    mutable std::mutex mutex;
    int listener = -1;
    int port = 0;
    std::atomic<bool> isStopping = false;
    std::thread worker;
};
