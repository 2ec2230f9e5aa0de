#pragma once

namespace Orvinel::SolvaneApp::Core::RandomDraw {

/// A uniform draw from the system's random source. Throws `InvalidArgument` for an empty range.
int Uniform(int fromInclusive, int toExclusive);

} // namespace Orvinel::SolvaneApp::Core::RandomDraw
