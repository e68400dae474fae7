# Sourced by build-qt.sh and check.sh: where this machine's own Qt is, whose
# tools (moc, rcc, uic) the Windows build of Qt and of the tool run.
KEST_QT_HOST_PATH=/usr
KEST_QT_HOST_CMAKE_DIR=$(dirname "$(dirname "$(dpkg -L qt6-base-dev |
    grep '/Qt6HostInfo/Qt6HostInfoConfig.cmake$')")")
export KEST_QT_HOST_PATH KEST_QT_HOST_CMAKE_DIR
