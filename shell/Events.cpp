/*
 * Sets the data folder at creation, decodes JPEG resources and scrambles lines through the global
 * Crypt.
 */
#include "shell/Events.h"

#include <filesystem>

#include "platform/Resources.h"
#include "shell/Crypt.h"

void TDataEvents::DataModuleCreate() { DataDir = std::filesystem::current_path().string() + "/"; }

void TDataEvents::LoadJPEGFromRes(std::string_view Name, platform::Bitmap& Graphic) const {
  platform::LoadJpegResource(Name, Graphic);
}

// The :: keeps the member from calling itself.
std::string TDataEvents::Crypt(std::string_view Line) const { return ::Crypt(Line); }
