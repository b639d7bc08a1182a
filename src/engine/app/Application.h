#pragma once

#include <string>
#include <string_view>

/// The game as a program on the desktop.
namespace engine::Application {

inline constexpr std::string_view IDENTIFIER = "org.zibbo.Zibbo";

std::string_view Version();
/// Ends the game after this frame.
void Quit();
bool IsQuitting();

/// Says why the game cannot go on in a box, for whoever started it from the desktop and sees no terminal. It needs no
/// window, and returns at once when there is no display; else when the box is closed.
void ShowFailure(const std::string& title, const std::string& sentence);

/// Hands an http, https or store ("market:") address to the desktop, with no shell. False for any other address, and
/// when nothing could be started.
bool OpenUrl(const std::string& address);
/// In an unattended run, web pages and desktop notifications are logged and not opened.
inline bool unattended = false;

}  // namespace engine::Application
