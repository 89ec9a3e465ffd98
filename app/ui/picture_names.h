#pragma once

#include "base/bodies.h"

#include <array>
#include <string_view>
#include <utility>

namespace kd {

// The files in Img/ that the windows show as fixed pictures; tools/pictures/make_pictures.py
// draws every one of them.

// The main window's fixed pictures besides the body symbols (which the body table names): the
// pictures at the head of the lunar phase, Moon sign change, nakshatra and sidereal rows.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kFixedPictures{{
    {"imgmondphase", "mondphase.gif"},
    {"Image2", "pfeil.gif"},
    {"Image1", "nakshatra.gif"},
    {"imgsid", "sideral.gif"},
}};

// The fixed picture of a main-window control; empty for a control that has none.
constexpr std::string_view fixedPictureFile(std::string_view control) {
    for (const BodyInfo& body : kBodies) {
        if (!body.symbolPicture.empty() && body.symbolPicture == control) return body.symbolFile;
    }
    for (const auto& [name, file] : kFixedPictures) {
        if (name == control) return file;
    }
    return {};
}

// The program icon: window icon and desktop (64 px), tray (16/32/48 px), and as GIF (32 px).
inline constexpr std::string_view kProgramIcon = "kalvora.png";
inline constexpr std::array<std::string_view, 3> kProgramIconSizes{
    "kalvora-16.png", "kalvora-32.png", "kalvora-48.png"};
inline constexpr std::string_view kProgramIconGif = "kalvora.gif";

// The info window's picture (its Image1).
inline constexpr std::string_view kInfoBanner = "info_banner.gif";

}  // namespace kd
