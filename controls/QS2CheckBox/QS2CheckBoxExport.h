/*
 * Exports QS2CheckBox when building its library, imports it otherwise.
 */
#pragma once
#include <QtGlobal>

#if defined(QS2CHECKBOX_LIBRARY)
#define QS2CHECKBOX_EXPORT Q_DECL_EXPORT
#else
#define QS2CHECKBOX_EXPORT Q_DECL_IMPORT
#endif
