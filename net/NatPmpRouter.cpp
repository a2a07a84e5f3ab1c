// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NatPmpRouter.h"

#include <natpmp.h>

#include <QHostAddress>
#include <algorithm>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>

namespace net {

namespace {

// A router on the local network answers within milliseconds; libnatpmp asks again after 250 ms
// and then 500 ms more, so this waits for two tries and a half.
constexpr std::chrono::milliseconds answerWithin{1000};
constexpr std::uint32_t leaseSeconds = 3600;

// One request's answer, or the library's error: the gateway is asked again as libnatpmp says,
// until it answers or the time is up.
int await(natpmp_t& gateway, natpmpresp_t& response)
{
    const auto end = std::chrono::steady_clock::now() + answerWithin;
    for (;;) {
        timeval timeout{};
        if (getnatpmprequesttimeout(&gateway, &timeout) < 0)
            return NATPMP_ERR_GETTIMEOFDAYERR;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return NATPMP_TRYAGAIN;
        const long retryMs = long(timeout.tv_sec) * 1000 + long(timeout.tv_usec) / 1000;
        pollfd socket{gateway.s, POLLIN, 0};
        poll(&socket, 1, int(std::min<long>(std::max(retryMs, 1L), long(left.count()))));
        const int result = readnatpmpresponseorretry(&gateway, &response);
        if (result != NATPMP_TRYAGAIN)
            return result;
    }
}

// Asks the gateway for a mapping of this lease (0 removes it): 0, or libnatpmp's error.
int request(std::uint16_t internalPort, std::uint16_t externalPort, std::uint32_t lease,
            natpmpresp_t* mapped = nullptr, QString* address = nullptr)
{
    natpmp_t gateway{};
    int result = initnatpmp(&gateway, 0, 0);
    if (result < 0)
        return result;
    natpmpresp_t response{};
    if (address) {
        result = sendpublicaddressrequest(&gateway);
        if (result >= 0)
            result = await(gateway, response);
        if (result >= 0)
            *address = QHostAddress(ntohl(response.pnu.publicaddress.addr.s_addr)).toString();
    }
    if (result >= 0)
        result = sendnewportmappingrequest(&gateway, NATPMP_PROTOCOL_UDP, internalPort,
                                           externalPort, lease);
    if (result >= 0)
        result = await(gateway, response);
    if (result >= 0 && mapped)
        *mapped = response;
    closenatpmp(&gateway);
    return std::min(result, 0);
}

// The gateway's own refusals, as against no gateway answering.
bool refusal(int error)
{
    return error >= NATPMP_ERR_OUTOFRESOURCES && error <= NATPMP_ERR_UNDEFINEDERROR;
}

} // namespace

MapAnswer NatPmpRouter::map(std::uint16_t internalPort)
{
    MapAnswer answer;
    natpmpresp_t response{};
    QString address;
    // The gateway keeps the port asked for when it can, and else gives another.
    answer.error = request(internalPort, internalPort, leaseSeconds, &response, &address);
    if (answer.error < 0) {
        if (refusal(answer.error))
            answer.outcome = MapAnswer::Outcome::Refused;
        return answer;
    }
    answer.outcome = MapAnswer::Outcome::Mapped;
    // The lease as the gateway gives it, whatever its length.
    answer.mapping = {address, response.pnu.newportmapping.mappedpublicport, internalPort,
                      response.pnu.newportmapping.lifetime};
    return answer;
}

bool NatPmpRouter::renew(const PortMapping& mapping)
{
    return request(mapping.internalPort, mapping.externalPort, mapping.leaseSeconds) == 0;
}

void NatPmpRouter::unmap(const PortMapping& mapping)
{
    request(mapping.internalPort, 0, 0);
}

} // namespace net
