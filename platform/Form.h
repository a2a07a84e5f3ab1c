// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Zoom.h"

#include <QColor>
#include <QPointF>
#include <QWidget>
#include <vector>

class QLabel;

namespace platform {

class LightControl;

// One window of the game: a fixed client area laid out in twips, a caption,
// a background colour, the program icon, and handlers named after its events.
// It draws its lightweight controls in z-order and repaints only what changed.
// Its size follows the zoom; Ctrl+Plus, Ctrl+Minus and Ctrl+0 change the zoom.
class Form : public QWidget, private ZoomFollower {
public:
    enum class Border {
        FixedSingle, // title bar with a close box only
        None,        // no title bar, not in the task bar
    };

    struct Layout {
        QString caption;
        double left, top, width, height; // client area, twips
        QColor background;
        Border border = Border::FixedSingle;
    };

    explicit Form(const Layout& layout);
    ~Form() override;

    // Runs Form_Load the first time only; the forms registry calls it on first use.
    void load();

    void Show();
    void Hide();

    // Registers a lightweight control; later ones are drawn above earlier ones.
    void addControl(LightControl& control);
    const std::vector<LightControl*>& zOrder() const { return controls_; } // bottom first

    // Called by a control whose look or place changed.
    void markDirty(LightControl& control);
    void removeControl(LightControl& control);

    // Repaints what changed since the last call (also runs from the event loop).
    void flushChanges();

    // Where the layout is drawn in the window: a layout pixel (15 twips) is `scale` pixels of
    // the window, and the layout's top left corner lies at `offset`.
    struct View {
        double scale = 1;
        QPointF offset;
        bool operator==(const View&) const = default;
    };
    const View& view() const { return view_; }
    // The client area in layout pixels.
    QSizeF layoutSize() const;
    // The window's pixels a rectangle of the layout covers, and the layout's point under a
    // pixel of the window.
    QRect toWindow(const QRectF& layout) const;
    QPointF toLayout(QPointF window) const;

    // The layout as large as it fits in an area, uniformly, centred on whole pixels.
    static View fitted(QSizeF layout, QSizeF area);

    // Full screen: the layout as large as it fits, centred, black around it. Off again, the
    // window is back at its zoomed size and its place.
    void setFullScreen(bool on);
    bool isFullScreenLayout() const { return fullScreen_; }

    // A note of ours in a strip under the window's own layout (network play says who joined,
    // who ended a game): the window is taller by the strip while a note shows, and its designed
    // size again when the note is empty.
    void setNote(const QString& text);
    QString note() const;

protected:
    virtual void Form_Load() {}
    // The close box; the form stays open unless the handler ends the program.
    virtual void Form_Unload() {}
    virtual void Form_KeyDown(int /*keyCode*/, int /*shift*/) {}
    virtual void Form_KeyUp(int /*keyCode*/, int /*shift*/) {}
    virtual void Form_KeyPress(int /*keyAscii*/) {}
    // In the key handlers: the physical key of the event being handled (the
    // window system's scan code, the same whatever the keyboard layout; 0
    // where the system gives none).
    quint32 keyScanCode() const { return keyScanCode_; }
    // In the key handlers: the key is held and this press is one of its repeats.
    bool keyIsRepeat() const { return keyRepeat_; }
    virtual void Form_Click() {}
    // The window stopped being the active one, or was hidden: keys held down
    // now send their release elsewhere.
    virtual void Form_Deactivate() {}

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

    // Key events of the form's child widgets, seen first (key preview).
    void setKeyPreview(bool on);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void zoomChanged() override;
    // Client size and view at the current zoom.
    void followZoom();
    // The window centred on its centre, inside the screen's available area.
    void placeAtCentre();
    void setView(const View& view);
    void placeNote();
    bool handleKey(QKeyEvent* event);
    void showFocusFrame();
    LightControl* clickableAt(QPointF pixel) const;

    double width_, height_; // client area, twips (the note's strip included)
    QLabel* note_ = nullptr;
    double noteHeight_ = 0; // twips, while a note shows
    View view_;
    bool fullScreen_ = false;
    // The window keeps its centre as the zoom changes (the designed place's at first, the
    // player's once moved), so that it grows and shrinks around the same point.
    QPointF centre_;
    QPoint placed_;  // where the window was last put by this class
    QRect windowed_; // the client area before full screen

    std::vector<LightControl*> controls_; // bottom first
    std::vector<LightControl*> dirty_;
    LightControl* pressed_ = nullptr;
    bool flushQueued_ = false;
    bool loaded_ = false;
    bool keyPreview_ = false;
    quint32 keyScanCode_ = 0;
    bool keyRepeat_ = false;
};

} // namespace platform
