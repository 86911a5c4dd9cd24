#include "rules/SaveChoice.h"

#include "rules/SaveFile.h"

SaveChoice ChooseSave(const SaveRequest& request, const std::string& savesFolder,
                      const std::function<bool(const std::string&)>& exists) {
  using Step = SaveChoice::Step;
  if (request.name.empty()) return {};
  // A board with no tiles (a refused deal) would make a save that no load accepts.
  if (!request.hasGame) return {Step::Refuse, "", "There is no game to save."};
  std::string file = request.listedFile;
  if (file.empty()) {
    if (const auto fault = SaveNameFault(request.name)) return {Step::Refuse, "", *fault};
    file = savesFolder + request.name + ".sav";
  }
  if (!request.confirmed && exists(file)) return {Step::Ask, file, ""};
  return {Step::Write, file, ""};
}
