#pragma once

#include <QColor>
#include <QWidget>
#include <vector>

namespace platform {

class LightControl;

// One window of the game: a fixed client area laid out in twips, a caption,
// a background colour, the program icon, and handlers named after its events.
// It draws its lightweight controls in z-order and repaints only what changed.
class Form : public QWidget {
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
    bool isLoaded() const { return loaded_; }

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

protected:
    virtual void Form_Load() {}
    // The close box; the form stays open unless the handler ends the program.
    virtual void Form_Unload() {}
    virtual void Form_KeyDown(int /*keyCode*/, int /*shift*/) {}
    virtual void Form_KeyUp(int /*keyCode*/, int /*shift*/) {}
    virtual void Form_KeyPress(int /*keyAscii*/) {}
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

    // Key events of the form's child widgets, seen first (key preview).
    void setKeyPreview(bool on);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(QKeyEvent* event);
    void showFocusFrame();
    LightControl* clickableAt(QPointF pixel) const;

    std::vector<LightControl*> controls_; // bottom first
    std::vector<LightControl*> dirty_;
    LightControl* pressed_ = nullptr;
    bool flushQueued_ = false;
    bool loaded_ = false;
    bool keyPreview_ = false;
};

} // namespace platform
