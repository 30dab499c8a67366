#pragma once
// The audio model: sources with clips, volumes and one-shots, played by a back end.
namespace gb {

class AudioSystem {
public:
    void advance(float unscaled_dt);
};

}  // namespace gb
