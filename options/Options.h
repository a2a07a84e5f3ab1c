// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Form.h"
#include "screens/PaddleKeys.h"

#include <QCoreApplication>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

// The Options window: one framed section for each part of the game, each row
// a control bound to one setting. A change takes effect and is saved at once;
// Close, the close box and Esc go back to the window it was opened from.
class Options : public platform::Form {
    Q_DECLARE_TR_FUNCTIONS(Options)

public:
    Options();

    // The client area, in twips.
    static QSizeF designedSize();
    // Hides `from` and shows Options; closing Options shows `from` again.
    void openFrom(platform::Form& from);

    // Sets every control to the values now in effect.
    void showValues();

    QPushButton* Command1; // Reset to defaults
    QPushButton* Command2; // Close
    QPushButton* Command3; // Key test
    QLabel* Message;       // why a key was refused, or how to capture one
    QCheckBox* SoundCheck; // Sound effects
    QSlider* Volume;
    QLabel* VolumeValue; // the volume as "70 %"
    QLabel* NoSoundNote; // shown when no sound output was found

    // One player's direction, and its key button.
    struct KeyRow {
        int player;
        PaddleDirection direction;
        QPushButton* button;
    };
    const std::vector<KeyRow>& keyRows() const { return keyRows_; }
    // The row whose key is being captured: its next key press is its key.
    std::optional<std::size_t> capturing() const { return capturing_; }

protected:
    void Form_KeyDown(int keyCode, int shift) override;
    void Form_Unload() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<std::function<void()>> showers_;         // one for each row: shows its value
    std::vector<QWidget*> tabOrder_;                     // every control, in Tab order
    std::vector<QComboBox*> drivers_;                    // players 1 and 2
    std::vector<std::pair<QWidget*, QRectF>> ownPlaces_; // widgets placed here, in twips
    std::vector<KeyRow> keyRows_;
    std::optional<std::size_t> capturing_;
    QPointer<platform::Form> cameFrom_; // none: the start screen

    void addPlayers(double left, double top, double width);
    void addKeys(double left, double top, double width);
    void addSound();
    void placeOwnWidgets();
    void showKeys();
    void capture(std::size_t row);
    void endCapture(const QString& message);
    void keyCaptured(const QKeyEvent& event);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};

namespace options {
// The Options window, created on first use.
Options& window();
} // namespace options
