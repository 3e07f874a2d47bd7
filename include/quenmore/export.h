/*
 * Keeps marked symbols visible to code outside the shared library.
 */
#pragma once

#define QUENMORE_EXPORT __attribute__((visibility("default")))
