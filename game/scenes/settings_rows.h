#pragma once
// The rows a settings page is made of, shared by the title's settings window and the in-game
// one: arrow buttons, the music and effect volume rows with their meters, and the clipped
// window of a row of options.
#include <string>
#include <vector>

namespace gb {
class Button;
class Component;
class Engine;
class Image;
class Object;
}  // namespace gb

namespace gb::game {

class AudioManager;
class SceneLayout;
class VolumeSettings;

class SettingsRows {
public:
    SettingsRows(gb::Engine& engine, const SceneLayout& layout, AudioManager* audio)
        : engine_(engine), layout_(layout), audio_(audio) {}

    // A button "NAME" with the picture "NAMEIcon" that clicks and calls `method` of `target`.
    gb::Button& Arrow(const std::string& name, gb::Object& panel, gb::Component& target,
                      const char* method) const;
    // "BGMText" and "SEText", the meters "BgmMeterN" and "SeMeterN" placed along "BgmMeterRow" and
    // "SeMeterRow", and their arrows, all linked to `settings`, whose handlers live on `target`.
    void Volumes(gb::Object& panel, gb::Component& target, VolumeSettings& settings) const;
    // `count` meters "PREFIXN", from "PREFIXRow"'s position, one row step (its width) apart.
    std::vector<gb::Image*> Meters(const std::string& prefix, gb::Object& panel, int count) const;
    // A window onto a row of options; what lies outside it is clipped.
    gb::Object& Carousel(const char* name, gb::Object& panel) const;

private:
    gb::Engine& engine_;
    const SceneLayout& layout_;
    AudioManager* audio_;
};

}  // namespace gb::game
