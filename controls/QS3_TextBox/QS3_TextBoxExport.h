/*
 * Exports the text box classes when building their own library, and imports them everywhere else.
 */
#pragma once
#include <QtGlobal>

#if defined(QS3_TEXTBOX_LIBRARY)
#define QS3_TEXTBOX_EXPORT Q_DECL_EXPORT
#else
#define QS3_TEXTBOX_EXPORT Q_DECL_IMPORT
#endif
