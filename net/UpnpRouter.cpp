// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UpnpRouter.h"

#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <miniupnpc/upnperrors.h>

#include <charconv>
#include <cstdio>
#include <string>

namespace net {

namespace {

// What is searched for: gateways by their type (one of version 2 answers for version 1 too),
// then any device, for a router that only answers that. Each search waits this long for
// answers (routers answer within it: it is the time the search allows them), so the player
// waits 2 s for UPnP when no router answers.
const char* const searched[] = {"urn:schemas-upnp-org:device:InternetGatewayDevice:1",
                                "upnp:rootdevice", nullptr};
constexpr int searchMs = 1000;
// An hour, renewed at half time while hosting lasts: a mapping left behind by a program
// that crashed goes away by itself.
constexpr std::uint32_t leaseSeconds = 3600;
// Other outside ports tried after the game's port, when the router does not choose one.
constexpr int otherPortsTried = 3;
// The errors that mean "this outside port is taken" and "permanent mappings only".
constexpr int conflictInMappingEntry = 718;
constexpr int onlyPermanentLeasesSupported = 725;

const char* const description = "Vurod Bopple";
const char* const udp = "UDP";

std::string text(std::uint32_t number)
{
    return std::to_string(number);
}

// The router's error in words, for the log.
const char* reason(int error)
{
    const char* words = strupnperror(error);
    return words ? words : "";
}

std::uint16_t portNumber(const char* text)
{
    const std::string_view digits(text);
    unsigned port = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    return error == std::errc() && end == digits.data() + digits.size() && port > 0 && port <= 65535
               ? std::uint16_t(port)
               : 0;
}

} // namespace

struct UpnpRouter::Gateway {
    UPNPUrls urls{};
    IGDdatas data{};
    char lanAddress[64] = {};

    ~Gateway() { FreeUPNPUrls(&urls); }
    const char* control() const { return urls.controlURL; }
    const char* service() const { return data.first.servicetype; }
};

UpnpRouter::UpnpRouter() = default;
UpnpRouter::~UpnpRouter() = default;

MapAnswer UpnpRouter::map(std::uint16_t internalPort)
{
    gateway_.reset();
    int error = 0;
    UPNPDev* devices = upnpDiscoverDevices(searched, searchMs, nullptr, nullptr,
                                           UPNP_LOCAL_PORT_ANY, 0, 2, &error, 0);
    if (!devices)
        return {};
    auto gateway = std::make_unique<Gateway>();
#if MINIUPNPC_API_VERSION >= 18
    char wanAddress[64] = {};
    const int found = UPNP_GetValidIGD(devices, &gateway->urls, &gateway->data, gateway->lanAddress,
                                       sizeof gateway->lanAddress, wanAddress, sizeof wanAddress);
    // 1: connected with a public address, 2: connected behind another NAT.
    const bool connected = found == 1 || found == 2;
#else
    const int found = UPNP_GetValidIGD(devices, &gateway->urls, &gateway->data, gateway->lanAddress,
                                       sizeof gateway->lanAddress);
    const bool connected = found == 1;
#endif
    freeUPNPDevlist(devices);
    if (!connected)
        return {};
    gateway_ = std::move(gateway);

    MapAnswer answer;
    answer.outcome = MapAnswer::Outcome::Refused;
    char external[64] = {};
    answer.error = UPNP_GetExternalIPAddress(gateway_->control(), gateway_->service(), external);
    if (answer.error != UPNPCOMMAND_SUCCESS || external[0] == '\0')
        return answer;

    std::uint32_t lease = leaseSeconds;
    const auto tryPort = [&](std::uint16_t port) {
        int result = add(port, internalPort, lease);
        if (result == onlyPermanentLeasesSupported) {
            lease = 0;
            result = add(port, internalPort, lease);
        }
        return result;
    };
    std::uint16_t port = internalPort;
    int result = tryPort(port);
    if (result == conflictInMappingEntry) {
        // Taken, by another machine here perhaps: a router of IGD version 2 picks a free one.
        char reserved[16] = {};
        const std::string inside = text(internalPort), duration = text(lease);
        result = UPNP_AddAnyPortMapping(gateway_->control(), gateway_->service(), inside.c_str(),
                                        inside.c_str(), gateway_->lanAddress, description, udp,
                                        nullptr, duration.c_str(), reserved);
        if (result == UPNPCOMMAND_SUCCESS)
            port = portNumber(reserved);
        if (result == UPNPCOMMAND_SUCCESS && port == 0) {
            // An answer we cannot read names no port to give out: take it back.
            UPNP_DeletePortMapping(gateway_->control(), gateway_->service(), reserved, udp,
                                   nullptr);
            result = UPNPCOMMAND_INVALID_RESPONSE;
        }
        for (int next = 1; result != UPNPCOMMAND_SUCCESS && next <= otherPortsTried; ++next) {
            port = std::uint16_t(internalPort + next);
            if (port == 0)
                continue;
            result = tryPort(port);
        }
    }
    if (result != UPNPCOMMAND_SUCCESS) {
        std::fprintf(stderr, "vurod-bopple: the router did not map UDP port %u: %d %s\n",
                     unsigned(internalPort), result, reason(result));
        answer.error = result;
        return answer;
    }
    answer.outcome = MapAnswer::Outcome::Mapped;
    answer.error = 0;
    answer.mapping = {QString::fromLatin1(external), port, internalPort, lease};
    return answer;
}

bool UpnpRouter::renew(const PortMapping& mapping)
{
    return gateway_ && add(mapping.externalPort, mapping.internalPort, mapping.leaseSeconds) ==
                           UPNPCOMMAND_SUCCESS;
}

void UpnpRouter::unmap(const PortMapping& mapping)
{
    if (!gateway_)
        return;
    const std::string outside = text(mapping.externalPort);
    const int result = UPNP_DeletePortMapping(gateway_->control(), gateway_->service(),
                                              outside.c_str(), udp, nullptr);
    if (result != UPNPCOMMAND_SUCCESS)
        std::fprintf(stderr, "vurod-bopple: the router did not remove UDP port %u: %d %s\n",
                     unsigned(mapping.externalPort), result, reason(result));
}

int UpnpRouter::add(std::uint16_t externalPort, std::uint16_t internalPort,
                    std::uint32_t leaseSeconds) const
{
    const std::string outside = text(externalPort), inside = text(internalPort),
                      duration = text(leaseSeconds);
    return UPNP_AddPortMapping(gateway_->control(), gateway_->service(), outside.c_str(),
                               inside.c_str(), gateway_->lanAddress, description, udp, nullptr,
                               duration.c_str());
}

} // namespace net
