#include "GameFixture.h"

#include "game/Forms.h"
#include "game/PingBopple.h"
#include "platform/Fonts.h"
#include "platform/Runtime.h"

GameFixture::GameFixture() {
    Forms::unloadAll();
    platform::registerFontSubstitutions();
    clock_ = &platform::useTestRuntime();
    Module1::Game = GameState{};
}

GameFixture::~GameFixture() {
    Forms::unloadAll();
}

PingBopple& GameFixture::field() {
    return Forms::pingBopple();
}

void GameFixture::placeBall(int i, double left, double top, int dx, int dy) {
    auto& ball = field().Ball(i);
    ball.setLeft(left);
    ball.setTop(top);
    ball.setVisible(true);
    game().BallDX(i) = GameState::Integer(dx);
    game().BallDY(i) = GameState::Integer(dy);
}
