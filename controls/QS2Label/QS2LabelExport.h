/*
 * Defines QS2LABEL_EXPORT, which exports symbols when QS2LABEL_LIBRARY is defined and imports them
 * otherwise.
 */
#pragma once
#include <QtGlobal>

#if defined(QS2LABEL_LIBRARY)
#define QS2LABEL_EXPORT Q_DECL_EXPORT
#else
#define QS2LABEL_EXPORT Q_DECL_IMPORT
#endif
