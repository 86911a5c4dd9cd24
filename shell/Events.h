#pragma once
// The shared data module: the data folder, the JPEG pictures of the resources and the
// scrambling of data-file lines.
#include <string>
#include <string_view>

#include "platform/Bitmap.h"
#include "platform/Component.h"

class TDataEvents : public platform::DataModule {
 public:
  using DataModule::DataModule;

  // The folder that was current at creation, followed by "/"; never changed.
  std::string DataDir;

  // Decodes the JPEG resource Name into Graphic, at the picture's own size.
  void LoadJPEGFromRes(std::string_view Name, platform::Bitmap& Graphic) const;
  std::string Crypt(std::string_view Line) const;

 protected:
  void DataModuleCreate() override;
};
