/*
 * Exports the form control's symbols when building its library, and imports them otherwise.
 */
#pragma once
#include <QtGlobal>

#if defined(QS3_FORM_LIBRARY)
#define QS3_FORM_EXPORT Q_DECL_EXPORT
#else
#define QS3_FORM_EXPORT Q_DECL_IMPORT
#endif
