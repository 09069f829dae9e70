// What the program asks of the page's scripts. Browser.js carries each call over to them.
//
// Texts go out as C strings. Bytes come in through the inbox: a script fills it, then returns or calls an export.
#pragma once

#include <string>

extern "C" {

// Each true when it has filled the inbox.
bool browserReadAsset(const char* file);
bool browserReadStore(const char* store);
// These always fill it.
void browserSetStoreAside(const char* store);
void browserReadPackageAddress();
void browserReadPageAddress();

bool browserWriteStore(const char* store, const char* text);

// With a length, because a frame that plays sounds must not allocate.
void browserPlayEffect(int playback, const char* asset, size_t length, bool reportEnd);
void browserPlayTrack(int playback, const char* asset);
void browserStopSound(int playback);

void browserPost(int request, const char* address, const char* form, const char* headerName, const char* headerValue);
void browserLoadImage(int request, const char* address);

void browserSetCursor(const char* cssName);
void browserOpen(const char* address);
void browserLog(const char* line);
void browserCallPage(const char* function, const char* argument);

// Makes the canvas's WebGL context the current one.
void browserUseContext();
double browserMilliseconds();
double browserDate();
}

namespace marrowick {

// Empties the inbox, and gives what it held.
std::string TakeInbox();

}  // namespace marrowick
