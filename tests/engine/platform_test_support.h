// Helpers for the platform service tests: a scratch folder, environment overrides and a tiny HTTP/1.1
// server on 127.0.0.1 with an ephemeral port.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace test {

// Collects log lines (and keeps them off standard error) for the scope.
class LogCapture {
 public:
  LogCapture() {
    // The lock lets lines() run while another thread logs. The listener holds this, so the
    // destructor removes it before the members go.
    id_ = eng::addLogListener([this](std::string_view l) {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(l);
    });
    eng::setLogToStderr(false);
  }
  ~LogCapture() {
    eng::setLogToStderr(true);
    eng::removeLogListener(id_);
  }
  std::vector<std::string> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  int id_;
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

class TempDir {
 public:
  TempDir() {
    // mkdtemp fills in the six X's in this buffer, so the path is taken from it only afterwards.
    std::string tmpl = (std::filesystem::temp_directory_path() / "mirthwood-test-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    path_ = tmpl;
  }
  ~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Sets (or, with nullopt, unsets) an environment variable for the scope.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
    // The old value is copied before setenv or unsetenv can invalidate the pointer. A variable
    // that was unset leaves old_ empty, which the destructor tells apart from one set to an empty
    // string.
    if (const char* old = std::getenv(name_.c_str())) old_ = old;
    if (value)
      ::setenv(name_.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name_.c_str());
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_.c_str(), old_->c_str(), 1);
    else
      ::unsetenv(name_.c_str());
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

struct HttpRequestSeen {
  std::string method, path, body, contentType;
};

// hang overrides the other fields; withoutLength and dripMs can be combined.
struct HttpReply {
  int status = 200;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  bool hang = false;           // read the request, then never answer
  bool withoutLength = false;  // no Content-Length: the body ends when the connection closes
  int dripMs = 0;              // send the body a byte at a time, this many milliseconds apart
};

// One thread per connection, one request per connection (Connection: close).
class TestHttpServer {
 public:
  using Handler = std::function<HttpReply(const HttpRequestSeen&)>;

  // The socket listens before the constructor returns, so a client may connect at once, even
  // before the acceptor thread runs. Port 0 has the system pick a free port, which getsockname
  // reads back.
  explicit TestHttpServer(Handler handler) : handler_(std::move(handler)) {
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listen_, 16) != 0)
      std::abort();
    socklen_t len = sizeof addr;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
  }

  // Stopping goes in order: stopping_ is set under the lock and hung or dripping replies are
  // woken, then the shutdown makes the blocked accept fail. Once the acceptor is joined, no thread
  // can be added to connections_, so the swap below gets all of them.
  ~TestHttpServer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    stopped_.notify_all();
    ::shutdown(listen_, SHUT_RDWR);
    acceptor_.join();
    ::close(listen_);
    std::vector<std::thread> threads;
    {
      std::lock_guard lock(mutex_);
      threads.swap(connections_);
    }
    // Joined without the lock, since a connection thread needs it to record its request or leave
    // its wait.
    for (auto& t : threads) t.join();
  }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Waits (bounded) until `count` requests have arrived.
  bool waitForRequests(size_t count, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, limit, [&] { return seen_.size() >= count; });
  }

  std::vector<HttpRequestSeen> requests() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  void acceptLoop() {
    for (;;) {
      int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
      // Taken only after accept, so waiting for a client blocks nobody. A connection that arrives
      // while the server stops is closed unserved.
      std::lock_guard lock(mutex_);
      if (fd < 0 || stopping_) {
        if (fd >= 0) ::close(fd);
        return;
      }
      connections_.emplace_back([this, fd] { serve(fd); });
    }
  }

  // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that has gone
  // into a false result instead of a SIGPIPE that would end the test.
  static bool sendAll(int fd, const std::string& data) {
    size_t off = 0;
    while (off < data.size()) {
      ssize_t n = ::send(fd, data.data() + off, data.size() - off, MSG_NOSIGNAL);
      if (n <= 0) return false;
      off += static_cast<size_t>(n);
    }
    return true;
  }

  // name must be lower case, as only the head is lowered for the search; the value keeps its own
  // case. For the last header the second find gives npos and substr runs to the end of head.
  static std::string headerValue(const std::string& head, const std::string& name) {
    std::string lowerHead = head;
    for (char& c : lowerHead) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t at = lowerHead.find("\r\n" + name + ":");
    if (at == std::string::npos) return {};
    size_t start = at + 3 + name.size();
    size_t end = head.find("\r\n", start);
    std::string v = head.substr(start, end - start);
    while (!v.empty() && v.front() == ' ') v.erase(v.begin());
    return v;
  }

  void serve(int fd) {
    std::string data;
    char buf[4096];
    size_t headEnd;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
      ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) {
        ::close(fd);
        return;
      }
      data.append(buf, static_cast<size_t>(n));
    }
    std::string head = data.substr(0, headEnd);
    HttpRequestSeen req;
    req.method = head.substr(0, head.find(' '));
    size_t p1 = head.find(' ') + 1;
    // For "GET /a HTTP/1.1", p1 is 4 and the next space is at 6, so the path is the 2 characters
    // "/a".
    req.path = head.substr(p1, head.find(' ', p1) - p1);
    req.contentType = headerValue(head, "content-type");
    size_t length = std::strtoul(headerValue(head, "content-length").c_str(), nullptr, 10);
    // The reads for the head may already have taken some of the body.
    req.body = data.substr(headEnd + 4);
    while (req.body.size() < length) {
      ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      req.body.append(buf, static_cast<size_t>(n));
    }
    {
      std::lock_guard lock(mutex_);
      // Recorded before the handler runs, so waitForRequests also sees requests that are left
      // hanging.
      seen_.push_back(req);
    }
    arrived_.notify_all();
    // Runs without the lock on the connection's thread, so a handler may call requests(), but must
    // guard its own state if connections overlap.
    HttpReply reply = handler_(req);
    if (reply.hang) {
      std::unique_lock lock(mutex_);
      stopped_.wait(lock, [&] { return stopping_; });
    } else {
      std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " Status\r\nConnection: close\r\n";
      if (!reply.withoutLength) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
      for (auto& [k, v] : reply.headers) out += k + ": " + v + "\r\n";
      out += "\r\n";
      if (reply.dripMs <= 0) {
        sendAll(fd, out + reply.body);
      } else {
        // Until the client gives up or the server stops.
        bool sent = sendAll(fd, out);
        for (size_t i = 0; sent && i < reply.body.size(); ++i) {
          std::unique_lock lock(mutex_);
          // The wait doubles as the pause before each byte and returns true as soon as the server
          // stops.
          if (stopped_.wait_for(lock, std::chrono::milliseconds(reply.dripMs), [&] { return stopping_; })) break;
          // Released before sending, so a slow client does not hold up other connections.
          lock.unlock();
          sent = sendAll(fd, reply.body.substr(i, 1));
        }
      }
    }
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
  }

  Handler handler_;
  int listen_ = -1;
  int port_ = 0;
  std::thread acceptor_;
  // Guards stopping_, connections_ and seen_.
  mutable std::mutex mutex_;
  std::condition_variable stopped_;
  std::condition_variable arrived_;
  bool stopping_ = false;
  std::vector<std::thread> connections_;
  std::vector<HttpRequestSeen> seen_;
};

}  // namespace test
