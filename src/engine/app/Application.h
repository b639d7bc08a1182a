#pragma once

#include <string>
#include <string_view>

#include "engine/async/Signal.h"

/// The game as a program on the desktop.
namespace engine::Application {

inline constexpr std::string_view IDENTIFIER = "org.zibbo.zibbo";

std::string_view Version();
/// Ends the game after this frame.
void Quit();
bool IsQuitting();

/// Says why the game cannot go on in a box, for whoever started it from the desktop and sees no terminal. It needs no
/// window, and returns at once when there is no display; else when the box is closed. A display that hangs up is tried
/// again for some seconds; a box that still cannot be shown is logged as an error, with SDL's reason and the sentence.
/// SIGTERM or SIGINT while it is up ends the program with status 1.
void ShowFailure(const std::string& title, const std::string& sentence);

/// Hands an http, https or store ("market:") address to the desktop, with no shell. False for any other address, and
/// when nothing could be started.
bool OpenUrl(const std::string& address);
/// Collects the openers that have ended; called every frame.
void ReapOpeners();
/// Raised when a web page could not be opened because the desktop has nothing to open it with: no opener on the
/// search path, or one that found no browser. Never raised for an address that was refused.
inline Signal<> onPageNotOpened;
/// In an unattended run, web pages and desktop notifications are logged and not opened; whether the opener is there
/// is still checked.
inline bool unattended = false;

}  // namespace engine::Application
