// The library is the entry floor, linked whole. Its public headers must compile with nothing but themselves.
#include <quenmore/automation.h>
#include <quenmore/quenmore.h>
#include <quenmore/stand_in_host.h>
