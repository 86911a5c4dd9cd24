/*
 * Tests ChooseSave, which turns a save request into a step of writing, asking before an overwrite
 * or refusing with a reason, together with the file path to use. Whether a file exists comes from
 * a callback, here a set of paths, so no disk is touched.
 */
#include "rules/SaveChoice.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Step = SaveChoice::Step;

TEST(SaveChoice, NamesTheFileToWriteOrWhyNot) {
  const std::string saves = "/data/Saves/";
  const std::set<std::string> existing{saves + "Evening.sav", saves + "Old Long Name.SAV"};
  const std::string longName(31, 'n');
  const struct {
    const char* what;
    SaveRequest request;
    SaveChoice choice;
  } cases[] = {
      {"no name", {"", "", true, false}, {}},
      {"a new name", {"Morning", "", true, false}, {Step::Write, saves + "Morning.sav", ""}},
      {"an existing save", {"Evening", "", true, false}, {Step::Ask, saves + "Evening.sav", ""}},
      {"the second Ok", {"Evening", "", true, true}, {Step::Write, saves + "Evening.sav", ""}},
      {"no game", {"Evening", "", false, false}, {Step::Refuse, "", "There is no game to save."}},
      {"a folder in the name",
       {"../Evening", "", true, false},
       {Step::Refuse, "", "A name cannot begin with a dot."}},
      {"a slash", {"a/b", "", true, false}, {Step::Refuse, "", "A name cannot hold / or \\."}},
      {"too long to type",
       {longName, "", true, false},
       {Step::Refuse, "", "A name has at most 30 characters."}},
      {"a listed save keeps its own file",
       {"Old Long Name", saves + "Old Long Name.SAV", true, false},
       {Step::Ask, saves + "Old Long Name.SAV", ""}},
      {"a listed save of any length",
       {longName, saves + longName + ".sav", true, true},
       {Step::Write, saves + longName + ".sav", ""}},
  };
  // A listed save keeps its stored file, even with an uppercase extension or a name over 30
  // characters, while a typed name becomes the folder plus ".sav".
  for (const auto& c : cases) {
    const SaveChoice choice = ChooseSave(
        c.request, saves, [&](const std::string& file) { return existing.contains(file); });
    EXPECT_EQ(choice, c.choice) << c.what << ": " << choice.file << choice.reason;
  }
}

}  // namespace
