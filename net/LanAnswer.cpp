// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LanAnswer.h"

#include "Protocol.h"

#include "replay/RecentReplays.h"
#include "setup/MainScreen.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QSysInfo>

namespace net {

void LanAnswer::gameStarted(const GameSetup& setup)
{
    // The mode stays until the next game starts here; before any game it is HostChooses.
    mode_ = modeOf(setup);
}

lan::Mode LanAnswer::modeOf(const GameSetup& setup)
{
    // Each preset is compared with the whole setup through GameSetup's equality, so a setup equal
    // to none of the four presets is reported as Custom.
    if (setup == MainScreen::classic)
        return lan::Mode::Classic;
    if (setup == MainScreen::vurod)
        return lan::Mode::Vurod;
    if (setup == MainScreen::party)
        return lan::Mode::Party;
    if (setup == MainScreen::bounce)
        return lan::Mode::Bounce;
    return lan::Mode::Custom;
}

bool LanAnswer::onThisNetwork(const QHostAddress& sender)
{
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        // An interface that is down is skipped, so an address still listed on it does not make a
        // sender local.
        if (!interface.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries())
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol &&
                sender.isInSubnet(entry.ip(), entry.prefixLength()))
                return true;
    }
    return false;
}

std::vector<std::uint8_t> LanAnswer::to(std::span<const std::uint8_t> datagram,
                                        const QHostAddress& sender) const
{
    // The probe check comes first and costs little; interfaces are listed only for a real probe.
    if (!lan::isProbe(datagram) || !onThisNetwork(sender))
        return {};
    // encode returns an empty answer when this program's version does not fit its rules, and such
    // a host then answers nothing.
    return lan::encode({QString::fromStdString(replay::programVersion()), protocolVersion,
                        QSysInfo::machineHostName(), mode_});
}

} // namespace net
