// Reads the current OpenGL back buffer and writes it as a PNG.
#pragma once

#include <string>

namespace engine::gl {

// Returns false (and fills `error`) when the file cannot be written.
bool WriteScreenshotPng(const std::string& path, int width, int height, std::string* error);

}  // namespace engine::gl
