// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Settings.h"

#include "IniFile.h"

#include "i18n/Language.h"
#include "platform/Zoom.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <optional>

namespace options {

namespace {

// A value as the file holds it: decoded from its text there, and encoded as
// this program writes it. Decoders accept exactly what the encoder writes;
// anything else is a bad value.
template <class T> struct Codec {
    std::optional<T> (*decode)(const QString& text);
    QString (*encode)(T value);
};

// A number as this program writes it: one to three digits, no leading zero,
// nothing else.
std::optional<int> decodeNumber(const QString& text)
{
    const bool digitsOnly =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (text.isEmpty() || text.size() > 3 || !digitsOnly || (text.size() > 1 && text[0] == u'0'))
        return std::nullopt;
    return text.toInt();
}

QString encodeNumber(int number)
{
    return QString::number(number);
}

std::optional<int> decodeZoom(const QString& text)
{
    const auto percent = decodeNumber(text);
    const auto* end = std::end(platform::zoomSteps);
    if (!percent || std::find(std::begin(platform::zoomSteps), end, *percent) == end)
        return std::nullopt;
    return percent;
}

std::optional<int> decodePercent(const QString& text)
{
    const auto percent = decodeNumber(text);
    if (!percent || *percent > 100)
        return std::nullopt;
    return percent;
}

// Ticks a player's inputs wait in network play: 0 to 3.
std::optional<int> decodeNetworkDelay(const QString& text)
{
    const auto ticks = decodeNumber(text);
    if (!ticks || *ticks > 3)
        return std::nullopt;
    return ticks;
}

std::optional<bool> decodeBool(const QString& text)
{
    if (text == u"true")
        return true;
    if (text == u"false")
        return false;
    return std::nullopt;
}

QString encodeBool(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

std::optional<QString> decodeLanguage(const QString& text)
{
    if (text == u"system")
        return QString();
    if (i18n::isKnown(text))
        return text;
    return std::nullopt;
}

QString encodeLanguage(QString code)
{
    return code.isEmpty() ? QStringLiteral("system") : code;
}

// A port as this program writes it: up to five digits, no leading zero, 1..65535.
std::optional<int> decodePort(const QString& text)
{
    const bool digitsOnly =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (text.isEmpty() || text.size() > 5 || !digitsOnly || text[0] == u'0' || text.toInt() > 65535)
        return std::nullopt;
    return text.toInt();
}

// A host name or address: at most 253 characters (the longest name there
// is), no control characters. Whether it exists is for the lookup to say.
std::optional<QString> decodeHost(const QString& text)
{
    const bool printable = std::all_of(
        text.begin(), text.end(), [](QChar c) { return c.category() != QChar::Other_Control; });
    if (text.size() > 253 || !printable)
        return std::nullopt;
    return text;
}

constexpr Codec<int> zoomStep{decodeZoom, encodeNumber};
constexpr Codec<bool> boolean{decodeBool, encodeBool};
constexpr Codec<int> percent{decodePercent, encodeNumber};
constexpr Codec<int> networkDelay{decodeNetworkDelay, encodeNumber};
constexpr Codec<QString> language{decodeLanguage, encodeLanguage};
constexpr Codec<int> port{decodePort, encodeNumber};
constexpr Codec<QString> host{decodeHost, [](QString text) { return text; }};
constexpr Codec<input::Driver> driver{input::parseDriver,
                                      [](input::Driver d) { return input::driverText(d); }};
constexpr Codec<input::PlayerKeys> playerKeys{
    input::parsePlayerKeys, [](input::PlayerKeys k) { return input::playerKeysText(k); }};

// One value of Values and its key in the file.
struct Entry {
    const char* key;
    bool (*read)(const QString& text, Values& into); // false: not a valid value
    QString (*write)(const Values& from);
};

template <auto member, const auto& codec> constexpr Entry entry(const char* key)
{
    return {key,
            [](const QString& text, Values& into) {
                const auto value = codec.decode(text);
                if (value)
                    into.*member = *value;
                return value.has_value();
            },
            [](const Values& from) { return codec.encode(from.*member); }};
}

// A player's value: element i of an array in Players.
template <auto member, std::size_t i, const auto& codec>
constexpr Entry playerEntry(const char* key)
{
    return {key,
            [](const QString& text, Values& into) {
                const auto value = codec.decode(text);
                if (value)
                    (into.players.*member)[i] = *value;
                return value.has_value();
            },
            [](const Values& from) { return codec.encode((from.players.*member)[i]); }};
}

const Entry table[] = {
    entry<&Values::zoom, zoomStep>("display/zoom"),
    entry<&Values::fullScreen, boolean>("display/fullScreen"),
    entry<&Values::highContrast, boolean>("display/highContrast"),
    entry<&Values::language, language>("display/language"),
    entry<&Values::pauseOnFocusLoss, boolean>("play/pauseOnFocusLoss"),
    playerEntry<&input::Players::drivers, 0, driver>("controls/player1"),
    playerEntry<&input::Players::drivers, 1, driver>("controls/player2"),
    playerEntry<&input::Players::keys, 0, playerKeys>("keys/player1"),
    playerEntry<&input::Players::keys, 1, playerKeys>("keys/player2"),
    entry<&Values::soundEffects, boolean>("sound/effects"),
    entry<&Values::soundVolume, percent>("sound/volume"),
    entry<&Values::networkPort, port>("network/port"),
    entry<&Values::networkHost, host>("network/host"),
    entry<&Values::networkDelay, networkDelay>("network/delay"),
};

// A key from the file, fit for a terminal: printable ASCII only, and short.
QString printable(const QString& key)
{
    QString shown;
    for (QChar c : key.left(40))
        shown += c >= u' ' && c <= u'~' ? c : u'?';
    return key.size() > 40 ? shown + QStringLiteral("...") : shown;
}

void warn(const QString& path, const QString& what)
{
    qWarning().noquote() << QStringLiteral("%1: %2").arg(path, what);
}

// Unknown keys are named one a line up to this many; the rest are counted.
constexpr int unknownKeysNamed = 5;

// Reads the values of the file at path into values; returns what was wrong.
QStringList read(const QString& path, Values& values)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot be read; the default settings hold")};
    const QByteArray text = file.read(ini::maxSize + 1);
    if (text.size() > ini::maxSize)
        return {QStringLiteral("is too large for a settings file; the default settings hold")};
    const ini::Contents contents = ini::parse(text);

    QStringList problems;
    QStringList unknown = contents.values.keys();
    for (const Entry& e : table) {
        const QString key = QLatin1String(e.key);
        if (!unknown.removeOne(key))
            continue;
        if (!e.read(contents.values.value(key), values))
            problems
                << QStringLiteral("%1 has a value that is not valid; its default holds").arg(key);
    }
    // Key names are checked against this keyboard only when some are bound:
    // reading the keymap is no cost of a plain start.
    auto& keys = values.players.keys;
    if (!keys[0].isStandard() || !keys[1].isStandard()) {
        std::array<QString, 2> clashes;
        keys = input::checked(keys, clashes);
        for (int player = 1; player <= 2; ++player)
            if (const QString& why = clashes[std::size_t(player - 1)]; !why.isEmpty())
                problems << QStringLiteral("keys/player%1: %2; player %1's default keys hold")
                                .arg(player)
                                .arg(why);
    }
    for (qsizetype i = 0; i < unknown.size() && i < unknownKeysNamed; ++i)
        problems << QStringLiteral("unknown key %1 is ignored").arg(printable(unknown[i]));
    if (unknown.size() > unknownKeysNamed)
        problems << QStringLiteral("%1 more unknown keys are ignored")
                        .arg(unknown.size() - unknownKeysNamed);
    if (contents.badLines > 0)
        problems << QStringLiteral("lines that are not settings are ignored");
    return problems;
}

// Saves the keys given with their values in next, keeping the rest of the
// file; false when it could not be written.
bool write(const QString& path, const QStringList& keys, const Values& next)
{
    QSettings file(path, ini::format());
    // The default, stated because the promise matters: a save writes a
    // temporary file next to the old one and renames it over it, or fails.
    file.setAtomicSyncRequired(true);
    for (const Entry& e : table)
        if (keys.contains(QLatin1String(e.key)))
            file.setValue(QLatin1String(e.key), e.write(next));
    file.sync();
    return file.status() == QSettings::NoError;
}

} // namespace

QString Settings::standardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/settings.ini");
}

void Settings::load(const QString& path)
{
    path_ = path;
    values_ = Values{};
    if (!QFile::exists(path))
        return; // the first run, or a folder that cannot be read: the defaults
    for (const QString& problem : read(path, values_))
        warn(path, problem);
}

bool Settings::change(const Values& next)
{
    if (path_.isEmpty())
        path_ = standardPath();
    QStringList keys;
    for (const Entry& e : table)
        if (e.write(next) != e.write(values_))
            keys << QLatin1String(e.key);
    values_ = next;
    if (keys.isEmpty() || write(path_, keys, next))
        return true;
    warn(path_, QStringLiteral("could not be saved; the change holds until the game ends"));
    return false;
}

bool Settings::reset()
{
    if (path_.isEmpty())
        path_ = standardPath();
    values_ = Values{};
    QFile file(path_);
    if (!file.exists() || file.remove())
        return true;
    warn(path_, QStringLiteral("could not be removed: %1").arg(file.errorString()));
    return false;
}

} // namespace options
