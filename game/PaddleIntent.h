#pragma once

#include <functional>
#include <optional>

// What any driver of a paddle (keys, a pad, the computer, the network peer)
// may ask of it: to start moving one way, or to stop.
enum class PaddleDirection { Left, Right };

struct PaddleIntent {
    int player; // 1 top paddle, 2 bottom paddle
    PaddleDirection direction;
};

// Which paddle intent a key code stands for on the playfield, if any.
using PaddleKeyMap = std::function<std::optional<PaddleIntent>(int keyCode)>;

// Left and Right for player 1, A and S for player 2.
std::optional<PaddleIntent> standardPaddleKey(int keyCode);
