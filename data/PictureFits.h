#pragma once

#include "data/Enums.h"

namespace Orvinel::SolvaneApp::Data {

/// What Solvane makes of one fit mode: the window offers it, the fitter draws it, the cache names its files by it.
struct PictureFit {
    PictureFitOption Option;
    /// The window lists it among the choices.
    bool IsOffered;
    /// The fitter can draw it. The others may still be found stored, from an older version.
    bool CanBeDrawn;
    /// The picture may leave bands, which the fill colour paints.
    bool NeedsFillColor;
};

/// In the order that the window lists them.
inline constexpr PictureFit PictureFits[] = {
    {.Option = PictureFitOption::Fill, .IsOffered = true, .CanBeDrawn = true, .NeedsFillColor = false},
    {.Option = PictureFitOption::Fit, .IsOffered = true, .CanBeDrawn = true, .NeedsFillColor = true},
    {.Option = PictureFitOption::Stretch, .IsOffered = true, .CanBeDrawn = true, .NeedsFillColor = false},
    {.Option = PictureFitOption::Tile, .IsOffered = false, .CanBeDrawn = false, .NeedsFillColor = false},
    {.Option = PictureFitOption::Center, .IsOffered = true, .CanBeDrawn = true, .NeedsFillColor = true},
    {.Option = PictureFitOption::Span, .IsOffered = false, .CanBeDrawn = false, .NeedsFillColor = false},
};

/// The row of a fit, or null for a stored number that names none.
constexpr const PictureFit* FindPictureFit(PictureFitOption option)
{
    for (const PictureFit& fit : PictureFits)
        if (fit.Option == option)
            return &fit;
    return nullptr;
}

/// Whether the picture may leave bands that the fill colour paints. A number that names no fit has none.
constexpr bool NeedsFillColor(PictureFitOption option)
{
    const PictureFit* fit = FindPictureFit(option);
    return fit && fit->NeedsFillColor;
}

} // namespace Orvinel::SolvaneApp::Data
