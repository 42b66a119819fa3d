#pragma once

namespace platform {

class Mixer;

// Where the mixed sound goes: a sound card through the window backend, or nowhere when headless.
// A device pulls its frames from one mixer, which it sets to its own output format. Main thread only;
// the pulling itself may run on a thread of the device's own.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Sets the mixer to the device's format and starts pulling from it. False, with a log line naming
  // the reason, when no output could be opened; the mixer is then left alone.
  virtual bool Open(Mixer& mixer) = 0;
  // Stops pulling; after it returns the mixer is no longer touched. Closing a closed device is harmless.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  virtual int SampleRate() const = 0;
  virtual int Channels() const = 0;
};

}  // namespace platform
