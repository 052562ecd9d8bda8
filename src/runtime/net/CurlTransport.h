#pragma once
// Transfers over libcurl's multi interface, moved on without blocking by poll(). Only http and
// https are allowed (also for redirects), TLS peers and host names are verified, and redirects
// are followed.
#include <map>
#include <memory>

#include "runtime/net/Transport.h"

namespace rt::net {

class CurlTransport : public Transport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void start(Id id, const Request& request) override;
    void cancel(Id id) override;
    void poll(std::vector<Event>& events) override;
    void wait(int maxMs) override;
    bool waitsForIo() const override { return true; }

    // The CA bundle used instead of the system's (tests with a private certificate).
    void setCaFile(std::string path) { caFile_ = std::move(path); }

private:
    struct Transfer;
    static size_t onBody(char* data, size_t size, size_t count, void* user);
    static size_t onHeader(char* data, size_t size, size_t count, void* user);
    void finish(Transfer& t, int code, std::vector<Event>& events);

    void* multi_;
    std::map<Id, std::unique_ptr<Transfer>> transfers_;
    std::string caFile_;
};

}  // namespace rt::net
