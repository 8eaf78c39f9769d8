# The build that test.sh, run-demo.sh and startup-time.sh share: the options it is
# configured with and the jobs it builds with (CMAKE_BUILD_PARALLEL_LEVEL when set, as
# CMake takes it, else one a core). One set of options, so that no script
# configures the build otherwise and makes the next one compile every target again.
# Sourced, not run.
build_options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIRVO_WERROR=ON)
build_jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
