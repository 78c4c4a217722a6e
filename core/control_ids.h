// The ids of the converter window's resources: the dialog template, its 27 controls and the
// program's icon. The resource script (res/converter.rc) and the code both include this header,
// so it holds #define lines only, which the resource compiler reads as well.
#pragma once

#define IDD_CONVERTER 1001

// The field boxes; the core uses these ids as its field ids.
#define IDC_UINT8 4001
#define IDC_UINT16 4002
#define IDC_UINT32 4003
#define IDC_INT8 4004
#define IDC_INT16 4005
#define IDC_INT32 4006
#define IDC_HEX 4013
#define IDC_FLOAT 4015
#define IDC_UINT64 4016
#define IDC_DOUBLE 4019
#define IDC_WIN32_TIME 4021
#define IDC_C_TIME 4023
#define IDC_INT64 4026

// The labels and the credit line.
#define IDC_UINT8_LABEL 4007
#define IDC_UINT16_LABEL 4008
#define IDC_UINT32_LABEL 4009
#define IDC_INT8_LABEL 4010
#define IDC_INT16_LABEL 4011
#define IDC_INT32_LABEL 4012
#define IDC_HEX_LABEL 4014
#define IDC_FLOAT_LABEL 4017
#define IDC_UINT64_LABEL 4018
#define IDC_DOUBLE_LABEL 4020
#define IDC_WIN32_TIME_LABEL 4022
#define IDC_C_TIME_LABEL 4024
#define IDC_CREDIT 4025
#define IDC_INT64_LABEL 4027

// The icon group: 16 x 16 and 32 x 32 images; the small one is the tray icon.
#define IDI_CONVERTER 8001
