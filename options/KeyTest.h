// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Shape.h"

#include <QCoreApplication>
#include <array>

// The key test: both players hold their keys and see each one lit while the
// game hears it, to find out before a game whether their keyboard reports the
// keys they hold together. It has no controls, so every key reaches it; Esc
// goes back to Options.
class KeyTest : public platform::Form {
    Q_DECLARE_TR_FUNCTIONS(KeyTest)

public:
    KeyTest();

    // Each direction's box and its key's name: player 1 left, right, then player 2.
    std::array<platform::Shape, 4> Box;
    std::array<platform::Label, 4> KeyName;
    std::array<platform::Label, 2> PlayerCaption;
    platform::Label Intro;
    platform::Label Hint; // shown once the keyboard is seen to drop a key
    platform::Label Back;

    bool isLit(std::size_t box) const { return held_[box]; }

    static QString hintText();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void Form_KeyDown(int keyCode, int shift) override;
    void Form_Deactivate() override;
    void Form_Unload() override;
    void showEvent(QShowEvent* event) override;

private:
    std::array<bool, 4> held_{};
    // The last release of a bound key while another stayed held, and when.
    bool releaseSeen_ = false;
    quint64 releaseTime_ = 0;

    // Which box a key stands for under the bindings now in effect, if any.
    std::optional<std::size_t> boxOf(const QKeyEvent& event) const;
    void light(std::size_t box, bool on);
    void goBack();
};

namespace options {
// The key test window, created on first use.
KeyTest& keyTest();
} // namespace options
