#pragma once
// The network between frames: both shells call pump() once a frame, before the input sample, so that
// HTTP replies and group events reach the game on its own thread and never in the middle of an update.
namespace engine::net {

// Advances the HTTP requests under way and reads every open group member's datagrams. Never waits.
void pump();

} // namespace engine::net
