/*
 * Picks export or import linkage for the help line library's public classes.
 */
#pragma once
#include <QtGlobal>

#if defined(QS3_HELPLINE_LIBRARY)
#define QS3_HELPLINE_EXPORT Q_DECL_EXPORT
#else
#define QS3_HELPLINE_EXPORT Q_DECL_IMPORT
#endif
