/*
 * Subscribes to the kernel's notices of IPv4 address changes, and reports whether any are waiting.
 */
#include "device/desktop/network_watch.h"

#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <tuple>

namespace device {

NetworkWatch::NetworkWatch() : socket_(socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE)) {
    const sockaddr_nl address{.nl_family = AF_NETLINK, .nl_groups = RTMGRP_IPV4_IFADDR};
    std::ignore = bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

NetworkWatch::~NetworkWatch() {
    if (socket_ >= 0) close(socket_);
}

bool NetworkWatch::changed() const {
    bool heard = false;
    // One byte is enough, as the kernel drops the rest of each message. The loop ends when the
    // queue is empty or the socket is invalid, since `recv` then gives -1.
    for (char start = 0; recv(socket_, &start, 1, 0) > 0;) heard = true;
    return heard;
}

}  // namespace device
