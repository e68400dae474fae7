#include "CKestConfigurationToolApp.h"

#include "DisplayCheck.h"

#include <cstdio>

int main(int /*argc*/, char** argv)
{
    // Without a usable display Qt would abort with advice few users can act on.
    if (const std::string problem = kest::DisplayProblem(); !problem.empty()) {
        std::fprintf(stderr,
                     "KestConfigurationTool: no graphical display found (%s).\nStart it from a "
                     "desktop session, or through an X server such as Xvfb.\n",
                     problem.c_str());
        return 1;
    }
    // The command line changes nothing, not even Qt's own options.
    int qtArgc = 1;
    kest::CKestConfigurationToolApp app(qtArgc, argv);
    return app.InitInstance() ? app.exec() : 0;
}
