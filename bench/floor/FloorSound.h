// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIODevice>
#include <memory>

class QAudioSink;

// The least playing the game's sounds can cost: one output stream, as the
// game's mixer has, fed a short tone every so often and silence between.
class FloorSound : public QIODevice {
public:
    explicit FloorSound(int everyMs);
    ~FloorSound() override;

    // False when there is no output to play on.
    bool start();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

private:
    static constexpr int rate = 48000;
    std::unique_ptr<QAudioSink> sink_;
    qint64 period_;    // frames from one tone to the next
    qint64 frame_ = 0; // frames written so far
};
