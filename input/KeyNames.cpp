// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyNames.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <memory>
#include <xkbcommon/xkbcommon.h>
#if QT_CONFIG(xcb)
#include <xkbcommon/xkbcommon-x11.h>
#endif

namespace input::keynames {

namespace {

// Owns the XKB context, keymap and state, each freed by its unref function. Members are destroyed
// in reverse order, so the state goes before the keymap, and the keymap before the context it was
// compiled in.
struct Keymap {
    std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context{nullptr, xkb_context_unref};
    std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap{nullptr, xkb_keymap_unref};
    std::unique_ptr<xkb_state, decltype(&xkb_state_unref)> state{nullptr, xkb_state_unref};
};

// Empty means the window system's keymap. Only read() looks at it, so a change takes effect at the
// next read after the cache is dropped.
QString testLayout;

#if QT_CONFIG(xcb)
// The X server's keymap and its current layout, as Qt's own keyboard handling reads them.
bool readX11(Keymap& m)
{
    // Without a QGuiApplication or outside X11 there is no connection, and read() falls back to a
    // layout XKB names.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION,
                                                    XKB_X11_MIN_MINOR_XKB_VERSION,
                                                    XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr,
                                                    nullptr, nullptr, nullptr))
        return false;
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    if (device < 0)
        return false;
    m.keymap.reset(xkb_x11_keymap_new_from_device(m.context.get(), connection, device,
                                                  XKB_KEYMAP_COMPILE_NO_FLAGS));
    // The state is made only for a compiled keymap and may still stay null; symbolOfCode then uses
    // layout 0.
    if (m.keymap)
        m.state.reset(xkb_x11_state_new_from_device(m.keymap.get(), connection, device));
    return m.keymap != nullptr;
}
#endif

// Can return a Keymap whose keymap is null, when the context or the compilation fails. map()
// caches it all the same, so nothing is retried until reload().
Keymap read()
{
    Keymap m;
    m.context.reset(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    if (!m.context)
        return m;
#if QT_CONFIG(xcb)
    // A test layout skips the X server, so tests get the layout they asked for on any platform.
    if (testLayout.isEmpty() && QGuiApplication::platformName() == u"xcb" && readX11(m))
        return m;
#endif
    // Wayland, offscreen and the rest: the layout XKB's environment and defaults name.
    const QByteArray layout = testLayout.toLatin1();
    xkb_rule_names names{};
    // A null layout leaves XKB to choose one from its environment and defaults. The byte array
    // must outlive the call, and its scope keeps it alive.
    names.layout = testLayout.isEmpty() ? nullptr : layout.constData();
    m.keymap.reset(xkb_keymap_new_from_names(m.context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (m.keymap)
        m.state.reset(xkb_state_new(m.keymap.get()));
    return m;
}

std::unique_ptr<Keymap>& cache()
{
    // Empty on first call, filled by map(), emptied by reload().
    static std::unique_ptr<Keymap> m;
    return m;
}

// The keymap and its state, read on first use; null where XKB has none.
xkb_keymap* map()
{
    auto& m = cache();
    if (!m)
        m = std::make_unique<Keymap>(read());
    return m->keymap.get();
}

xkb_keysym_t symbolOfCode(xkb_keycode_t code)
{
    xkb_keymap* km = map();
    if (!km)
        return XKB_KEY_NoSymbol;
    xkb_state* state = cache()->state.get();
    // The key's active layout group, taken from the state; a key without one (XKB_LAYOUT_INVALID)
    // falls back to the first layout.
    const xkb_layout_index_t layout = state ? xkb_state_key_get_layout(state, code) : 0;
    const xkb_keysym_t* syms = nullptr;
    // Level 0 is the unshifted symbol. Of several symbols at that level only the first counts, and
    // a key with none gives NoSymbol.
    const int count = xkb_keymap_key_get_syms_by_level(
        km, code, layout == XKB_LAYOUT_INVALID ? 0 : layout, 0, &syms);
    return count > 0 ? syms[0] : XKB_KEY_NoSymbol;
}

// Names of keys that do not type a character, as Qt names them; left and
// right kept apart, since a binding is one of the two.
QString functionKeyLabel(xkb_keysym_t sym)
{
    static const QHash<xkb_keysym_t, const char*> names{
        {XKB_KEY_Left, QT_TRANSLATE_NOOP("KeyNames", "Left")},
        {XKB_KEY_Right, QT_TRANSLATE_NOOP("KeyNames", "Right")},
        {XKB_KEY_Up, QT_TRANSLATE_NOOP("KeyNames", "Up")},
        {XKB_KEY_Down, QT_TRANSLATE_NOOP("KeyNames", "Down")},
        {XKB_KEY_Shift_L, QT_TRANSLATE_NOOP("KeyNames", "Left Shift")},
        {XKB_KEY_Shift_R, QT_TRANSLATE_NOOP("KeyNames", "Right Shift")},
        {XKB_KEY_Control_L, QT_TRANSLATE_NOOP("KeyNames", "Left Ctrl")},
        {XKB_KEY_Control_R, QT_TRANSLATE_NOOP("KeyNames", "Right Ctrl")},
        {XKB_KEY_Alt_L, QT_TRANSLATE_NOOP("KeyNames", "Left Alt")},
        {XKB_KEY_Alt_R, QT_TRANSLATE_NOOP("KeyNames", "Right Alt")},
        {XKB_KEY_Meta_L, QT_TRANSLATE_NOOP("KeyNames", "Left Meta")},
        {XKB_KEY_Meta_R, QT_TRANSLATE_NOOP("KeyNames", "Right Meta")},
        {XKB_KEY_Super_L, QT_TRANSLATE_NOOP("KeyNames", "Left Super")},
        {XKB_KEY_Super_R, QT_TRANSLATE_NOOP("KeyNames", "Right Super")},
        {XKB_KEY_ISO_Level3_Shift, QT_TRANSLATE_NOOP("KeyNames", "AltGr")},
        {XKB_KEY_space, QT_TRANSLATE_NOOP("KeyNames", "Space")},
        {XKB_KEY_Return, QT_TRANSLATE_NOOP("KeyNames", "Return")},
        {XKB_KEY_KP_Enter, QT_TRANSLATE_NOOP("KeyNames", "Enter")},
        {XKB_KEY_BackSpace, QT_TRANSLATE_NOOP("KeyNames", "Backspace")},
        {XKB_KEY_Tab, QT_TRANSLATE_NOOP("KeyNames", "Tab")},
        {XKB_KEY_Escape, QT_TRANSLATE_NOOP("KeyNames", "Esc")},
        {XKB_KEY_Prior, QT_TRANSLATE_NOOP("KeyNames", "PgUp")},
        {XKB_KEY_Next, QT_TRANSLATE_NOOP("KeyNames", "PgDown")},
        {XKB_KEY_Home, QT_TRANSLATE_NOOP("KeyNames", "Home")},
        {XKB_KEY_End, QT_TRANSLATE_NOOP("KeyNames", "End")},
        {XKB_KEY_Insert, QT_TRANSLATE_NOOP("KeyNames", "Ins")},
        {XKB_KEY_Delete, QT_TRANSLATE_NOOP("KeyNames", "Del")},
        {XKB_KEY_Caps_Lock, QT_TRANSLATE_NOOP("KeyNames", "Caps Lock")},
        {XKB_KEY_Num_Lock, QT_TRANSLATE_NOOP("KeyNames", "Num Lock")},
        {XKB_KEY_Scroll_Lock, QT_TRANSLATE_NOOP("KeyNames", "Scroll Lock")},
        {XKB_KEY_Print, QT_TRANSLATE_NOOP("KeyNames", "Print")},
        {XKB_KEY_Pause, QT_TRANSLATE_NOOP("KeyNames", "Pause")},
        {XKB_KEY_Menu, QT_TRANSLATE_NOOP("KeyNames", "Menu")},
    };
    // Translated at each lookup rather than when the table is built, so the text follows the
    // language installed at that moment.
    if (const auto it = names.find(sym); it != names.end())
        return QCoreApplication::translate("KeyNames", it.value());
    // Counts on the F-key symbols running on from F1: XKB_KEY_F1 + 4 gives 5, shown as F5.
    if (sym >= XKB_KEY_F1 && sym <= XKB_KEY_F35)
        return QStringLiteral("F%1").arg(sym - XKB_KEY_F1 + 1);
    return {};
}

} // namespace

QString nameOf(quint32 scanCode)
{
    xkb_keymap* km = map();
    // The scan code is used directly as the XKB keycode; 0 stands for no key.
    if (!km || scanCode == 0)
        return {};
    const char* name = xkb_keymap_key_get_name(km, scanCode);
    return name ? QString::fromLatin1(name) : QString();
}

quint32 scanCodeOf(const QString& name)
{
    xkb_keymap* km = map();
    if (!km || name.isEmpty())
        return 0;
    const QByteArray latin = name.toLatin1();
    const xkb_keycode_t code = xkb_keymap_key_by_name(km, latin.constData());
    // key_by_name also resolves aliases; comparing the canonical name back rejects them, so only
    // the keymap's own name yields a code.
    if (code == XKB_KEYCODE_INVALID || nameOf(code) != name)
        return 0;
    return code;
}

quint32 symbolOf(const QString& name)
{
    const quint32 code = scanCodeOf(name);
    return code ? symbolOfCode(code) : XKB_KEY_NoSymbol;
}

QString keyWithSymbol(quint32 symbol)
{
    xkb_keymap* km = map();
    if (!km)
        return {};
    // Scans every keycode in ascending order and returns the first whose unshifted symbol matches
    // exactly, so when two keys match the lower code wins.
    for (xkb_keycode_t code = xkb_keymap_min_keycode(km); code <= xkb_keymap_max_keycode(km);
         ++code)
        if (symbolOfCode(code) == symbol)
            return nameOf(code);
    return {};
}

QString label(const QString& name)
{
    // An unknown name or a key that types nothing gives NoSymbol, symbolLabel returns empty, and
    // the XKB name itself is shown.
    const QString shown = symbolLabel(symbolOf(name));
    return shown.isEmpty() ? name : shown;
}

QString symbolLabel(quint32 sym)
{
    // The order is fixed names, then a printable character, then keypad names, then the keysym's
    // own name.
    if (QString name = functionKeyLabel(sym); !name.isEmpty())
        return name;
    char buffer[64];
    const bool keypad = xkb_keysym_get_name(sym, buffer, sizeof buffer) > 0 &&
                        QByteArrayView(buffer).startsWith("KP_");
    // Uppercased so that XKB_KEY_a shows as A. The bounds reject control characters, space and
    // DEL; XKB_KEY_KP_4 types 4 and shows as Keypad 4.
    if (const char32_t c = xkb_keysym_to_utf32(xkb_keysym_to_upper(sym)); c > u' ' && c != 0x7f) {
        const QString text = QString::fromUcs4(&c, 1);
        return keypad ? QCoreApplication::translate("KeyNames", "Keypad %1").arg(text) : text;
    }
    if (keypad) {
        // Keypad keys with Num Lock off: KP_Home and the like.
        const QString rest = QString::fromLatin1(buffer + 3);
        return QCoreApplication::translate("KeyNames", "Keypad %1").arg(rest);
    }
    // Any other named symbol shows its name with spaces, for example Multi_key as Multi key.
    return sym == XKB_KEY_NoSymbol ? QString() : QString::fromLatin1(buffer).replace(u'_', u' ');
}

void reload()
{
    // Only drops the keymap. The next lookup reads it again, so a layout switch needs this call
    // before labels change.
    cache().reset();
}

void useLayout(const QString& layout)
{
    // An empty layout returns to the window system's keymap at the next read.
    testLayout = layout;
    reload();
}

} // namespace input::keynames
