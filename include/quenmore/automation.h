/* Calls by name, for hosts in any language. quenmore.h describes the classes and their members.
 *
 * Texts are UTF-8 (one that is not is refused), Booleans are "True" and "False", and names are matched
 * without regard to case. A function that returns an int returns 0 on success; after a failure
 * quenmore_last_error() describes it.
 */
#pragma once

#include "export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct quenmore_object quenmore_object;

/* "Quenmore.clsResultEntry", "Quenmore.ConnSettings" or "Quenmore.clsQuery". NULL on failure. */
QUENMORE_EXPORT quenmore_object* quenmore_create(const char* class_name);

QUENMORE_EXPORT int quenmore_set(quenmore_object* object, const char* property, const char* value);

/* An optional argument may be left off, empty or NULL. An enumeration's value is its number or its name.
 * `result` may be NULL where none is wanted; its text lives until the object's next call or its release. */
QUENMORE_EXPORT int quenmore_call(quenmore_object* object, const char* method, int argc,
                                  const char* const* argv, const char** result);

/* Of this thread's last call; empty if that succeeded. */
QUENMORE_EXPORT const char* quenmore_last_error(void);

/* A release from inside one of the object's own calls (a timer's, while a window is open) takes effect when
 * that call returns, and the call's `result` is then NULL. */
QUENMORE_EXPORT void quenmore_release(quenmore_object* object);

#ifdef __cplusplus
}
#endif
