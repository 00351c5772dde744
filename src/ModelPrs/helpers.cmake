# Shared helpers: inc/movri/helpers (spin lock, movri_try_run, durations) and
# the guarded run of inc/movri/ModelPrs_OCCHelper.hxx are header-only so far;
# sources of this group are listed here.
list(APPEND MOVRI_VIEW_SOURCES
)
