#pragma once

namespace device {

/// Hears from the kernel when the machine gains or loses an address. Where it may not listen, it hears nothing.
class NetworkWatch {
public:
    NetworkWatch();
    NetworkWatch(const NetworkWatch&) = delete;
    NetworkWatch& operator=(const NetworkWatch&) = delete;
    ~NetworkWatch();

    /// Whether that has happened since the last call. Never blocks.
    bool changed() const;

private:
    int socket_;
};

}  // namespace device
