/*
 * Defines QS3_COMBOBOX_EXPORT, which exports symbols when QS3_COMBOBOX_LIBRARY is defined and
 * imports them otherwise.
 */
#pragma once
#include <QtGlobal>

#if defined(QS3_COMBOBOX_LIBRARY)
#define QS3_COMBOBOX_EXPORT Q_DECL_EXPORT
#else
#define QS3_COMBOBOX_EXPORT Q_DECL_IMPORT
#endif
