/*
 * Picks export or import linkage for the resize library's public classes.
 */
#pragma once
#include <QtGlobal>

#if defined(QS3_RESIZE_LIBRARY)
#define QS3_RESIZE_EXPORT Q_DECL_EXPORT
#else
#define QS3_RESIZE_EXPORT Q_DECL_IMPORT
#endif
