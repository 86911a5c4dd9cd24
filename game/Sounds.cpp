// The music and sound switches of the Game menu, and the playing that they allow.
#include "game/GameWindow.h"
#include "services/DataModule.h"

// A missing file was reported when the window was created; the game plays on silent.
void TFgame::startGameMusic() {
  if (GamePlayer.Mode() == platform::MediaMode::NotReady || !data_.Settings.Music()) return;
  GamePlayer.Play();
  GamePlayer.SetNotify(true);
}

void TFgame::stopGameMusic() {
  if (GamePlayer.Mode() == platform::MediaMode::NotReady) return;
  GamePlayer.SetNotify(false);
  GamePlayer.Stop();
}

void TFgame::StopMusic() {
  if (GamePlayer.Mode() == platform::MediaMode::Playing) GamePlayer.Stop();
}

void TFgame::playClick() {
  if (SoundPlayer.Mode() != platform::MediaMode::NotReady && data_.Settings.Sound())
    SoundPlayer.Play();
}

// Each switch acts at once and is written down at once; the main menu reads the music
// switch each time it shows.
void TFgame::Music1Click() {
  const bool on = !data_.Settings.Music();
  data_.Settings.SetMusic(on);
  Music1.Checked = on;
  if (on)
    startGameMusic();
  else
    stopGameMusic();
  data_.Settings.Save();
}

void TFgame::Sound1Click() {
  const bool on = !data_.Settings.Sound();
  data_.Settings.SetSound(on);
  Sound1.Checked = on;
  data_.Settings.Save();
}
