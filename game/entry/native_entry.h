// The native entry the platform calls once when the library is loaded.
#pragma once

struct _JNIEnv;
void game_native_entry(_JNIEnv* env);
