#pragma once

#include "platform/desktop/DesktopEnvironment.h"

namespace Orvinel::SolvaneApp::Platform {

/// LXQt and LXDE, whose backgrounds are drawn by a file manager running as the desktop.
class PcmanfmDesktop : public DesktopEnvironment {
public:
    enum class Program {
        /// LXQt: `pcmanfm-qt --desktop` draws the background, and a second `pcmanfm-qt` hands it a new one over the
        /// session bus. Its settings file tells whether it took the picture.
        PcmanfmQt,
        /// LXDE: the same with `pcmanfm --desktop`, which listens on a socket in the runtime folder instead.
        Pcmanfm,
    };

    explicit PcmanfmDesktop(Program program)
        : m_program(program)
    {
    }

    QCoro::Task<> SetBackgroundAsync(File picture) const override;

private:
    Program m_program;
};

inline constexpr PcmanfmDesktop::Program LxqtProgram = PcmanfmDesktop::Program::PcmanfmQt;
inline constexpr PcmanfmDesktop::Program LxdeProgram = PcmanfmDesktop::Program::Pcmanfm;

} // namespace Orvinel::SolvaneApp::Platform
